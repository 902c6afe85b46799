local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。明日の朝から、準備室に出て\nちょうだい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日から、ですか！？');","KWA();","NAM('ゼンブロート');","MES('向こうの編集長があなたのコラムを読んで、\nすぐにでも欲しいって。');","KWA();","NAM('ゼンブロート');","MES('コラムは、こちらで続けてもらうわ。つまり\n両方よ。');","KWA();","EEN('label8');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
