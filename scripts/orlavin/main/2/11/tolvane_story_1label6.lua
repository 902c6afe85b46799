local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('驚かせてしまって、申し訳ありません。彼は\n少し、用心深い性分でして。');","KWA();","NAM('コルダヴィル');","MES('用心深いにもほどがあるわよ。寿命が縮んだ\nわ。');","KWA();","NAM('オルラヴィン');","MES('本当に失礼をいたしました。お怪我はありま\nせんか。');","KWA();","NAM('コルダヴィル');","MES('え、ええ……。それは平気だけど。');","KWA();","EEN('label7');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
