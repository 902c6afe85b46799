local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('言いたいことはそれだけ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長、お願いします。');","KWA();","NAM('ゼンブロート');","MES('意気込みで雑誌が作れるなら、誰も苦労しな\nいわ。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん、営業に戻ることも、一度考え\nてみたらどう？');","KWA();","EEN('label6');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
