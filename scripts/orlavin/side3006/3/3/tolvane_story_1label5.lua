local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ。それなら、作戦は成功だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなに一生懸命、考えてくれていたなん\nて)');","KWA();","NAM('$OWNER');","NAR('胸の奥が、きゅうっと締めつけられる。');","KWA();","NAM('$OWNER');","NAR('愛おしさが込み上げて、オルラヴィンさんの\n肩に頭を預けた。');","KWA();","EEN('label6');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
