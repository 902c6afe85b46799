local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('(あれが鳴り出して、もう幾度目だ)');","KWA();","NAM('カルヴォルン');","MES('(止めては眠り、鳴っては止める。これでは\n出陣の合図にもならぬ)');","KWA();","EEN('label5');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
