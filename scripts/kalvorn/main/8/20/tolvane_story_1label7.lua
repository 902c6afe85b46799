local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_04ac_lg_m.png","chara/qk_04_f4a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルン！');","KWA();","NAM('$OWNER');","NAR('野原の向こうから、馬を駆ってタムリゼルさ\nんが現れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！');","KWA();","NAM('タムリゼル');","MES('……家主殿。やはり、いらしてしまいました\nか。');","KWA();","EEN('label8');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
