local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……この書物には、昔の戦のことが書かれて\nいるのですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。仕事で使う、歴史の本なんです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは私の隣に腰を下ろし、黙っ\nてページをめくり始めた。');","KWA();","EEN('label3');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
