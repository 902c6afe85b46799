local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('中には、古い縁起の写しが一枚。榊さんが探\nしていた、破れた頁の続きだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(還りし柊、主を守りて落ち延び、千鳥の旗\nのもと長くこの地を治めたり……)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070014()
	setupResource(a)
	startScript(b)
end
story_1100070014()
