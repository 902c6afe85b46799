local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f10.png"],"sounds":["sound/qk_01_02_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('……お前の手は、温かいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そうですか？\u3000お湯のせいだと思います\nけど。');","KWA();","STO('0');","EEN('label8');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
