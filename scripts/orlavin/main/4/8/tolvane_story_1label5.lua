local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('編集長。新しい企画を持ってきました。');","KWA();","NAM('ゼンブロート');","MES('ありきたりね。うちの読者が、何度も読まさ\nれてきた話よ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
