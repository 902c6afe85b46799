local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('本当です。おかげで今宵、私は三度も打ち込\nまれました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、それは……すみません。');","KWA();","NAM('タムリゼル');","MES('あなたが謝ることではありません。……話し\nなさい。我らが聞きます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","EEN('label4');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
