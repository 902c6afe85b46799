local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f8.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('……やはり、気のせいではなかったか。');","KWA();","NAM('カルヴォルン');","MES('お前も見たか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。壁が、水みたいに揺れて……。');","KWA();","EEN('label6');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
