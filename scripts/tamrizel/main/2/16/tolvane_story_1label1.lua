local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('昼休みは、ずいぶんと楽しそうだったわね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれは、調べものの相談に乗ってもらってい\nただけで……。');","KWA();","NAM('ゼンブロート');","MES('原稿も上がっていないのに、おしゃべりする\n余裕はあるのね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、それは……。');","KWA();","EEN('label2');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
