local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('花より団子、団子より$FIRSTNAMEちゃん、って\nな。');","KWA();","NAM('$OWNER');","NAR('上機嫌に笑うセスマイアさんの頭が、こつん\nと私の肩に乗った。');","KWA();","NAM('$OWNER');","NAR('さっきよりも、さらに腕の力が強くなる。');","KWA();","EEN('label10');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
