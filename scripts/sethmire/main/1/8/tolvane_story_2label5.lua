local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間に戻ると、四人はテーブルを囲んで、何\nやら難しい顔をつき合わせていた。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが、私から聞いた話をみんな\nに伝えてくれたらしい。');","KWA();","EEN('label6');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
