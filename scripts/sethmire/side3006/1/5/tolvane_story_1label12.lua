local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、出陣だ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(出陣って……でも、なんだか楽しそう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、出陣です！');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの弾むような足取りに合わせ\nて、私も歩き出した。');","KWA();","EEN('NULL');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
