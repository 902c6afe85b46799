local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png","chara/qk_d_zembrot_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('榊');","MES('ちょっとした相談に乗っていただけです。仕\n事とは関係のない話です。');","KWA();","NAM('ゼンブロート');","MES('仕事と関係のない相談？\u3000だったら、私が聞\nいても構わないわよね。');","KWA();","EEN('label4');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
