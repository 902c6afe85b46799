local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('「もういいぞ！」というセスマイアさんの声\nに呼ばれて、居間の戸を開ける。');","KWA();","NAM('$OWNER');","NAR('その瞬間、目の前がぱっと華やいだ。');","KWA();","NAM('$OWNER');","NAR('壁には色紙で作った花の飾りと、大きな紙が\n貼られていた。');","KWA();","EEN('label2');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
