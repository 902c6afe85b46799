local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f20c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('あ……そういや、そうだな。');","KWA();","NAM('タムリゼル');","MES('我らがこの時代に来てから、もう幾日も経っ\nております。');","KWA();","NAM('セスマイア');","MES('俺らが城から消えたせいなら、もっと前に変\nわってたはずだよな。');","KWA();","NAM('タムリゼル');","MES('ええ。変わったのは、昨夜です。');","KWA();","EEN('label8');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
