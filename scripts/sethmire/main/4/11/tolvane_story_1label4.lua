local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01bb_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家主が痩せては、家が回らん。飯はきちんと\n食え。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label5');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
