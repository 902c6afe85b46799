local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('柊カルヴォルン');","MES('軍師殿。貴様は、我らがここへ来ると知って\nいたのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そういえば榊さんは、私の見た夢を、あの\n言い伝えと結びつけて……)');","KWA();","EEN('label6');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
