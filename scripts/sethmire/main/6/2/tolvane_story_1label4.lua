local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_direct226.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('チンピラ');","MES('おっと、悪い悪い。手が滑っちまった。');","KWA();","NAM('チンピラ');","MES('兄ちゃんも、痛い目を見たくなかったら、財\n布を置いてきな。');","KWA();","NAM('チンピラ');","MES('女の前で、格好悪いとこ見せたくねえだろ？');","KWA();","NAM('$OWNER');","NAR('げらげらと笑う声が、夜の庭に響いた。');","KWA();","EEN('label5');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
