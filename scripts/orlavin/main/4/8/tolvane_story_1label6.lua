local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('また別の企画ね。これも却下。あなた、本当\nに編集の仕事がしたいのかしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……何も、言い返せない)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
