local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、着いたぞ。一番乗りだ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はあ、はあ……。もう、息が切れちゃいまし\nた……。');","KWA();","NAM('$OWNER');","NAR('見上げると、枝いっぱいの花が、空を覆い隠\nすように咲き誇っていた。');","KWA();","EEN('label10');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
