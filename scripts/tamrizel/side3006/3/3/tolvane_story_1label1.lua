local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日の稽古は、このあたりで終わりといたし\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございました。楽しかったです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの手が、そっと離れていく。');","KWA();","NAM('$OWNER');","NAR('それが、なんだか名残惜しいと思ってしまっ\nた。');","KWA();","NAM('タムリゼル');","MES('……家主殿。');","KWA();","NAM('$OWNER');","NAR('呼ばれて見上げると、あの人はまっすぐに私\nを見つめていた。');","KWA();","EEN('label2');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
