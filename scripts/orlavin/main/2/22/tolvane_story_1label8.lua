local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('あの夢のことを知って、もしかしてと思った\nんだ。まさか本当に会えるなんてね。');","KWA();","EEN('label9');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
