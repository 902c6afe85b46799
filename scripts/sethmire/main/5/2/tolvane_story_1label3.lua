local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_lg_m.png","chara/qk_02_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('礼はいい。先に帰ってな。俺はカルヴォルン\nに、話を通してくる。');","KWA();","EEN('label4');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
