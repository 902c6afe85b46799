local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お、おやすみなさいっ！');","KWA();","NAM('$OWNER');","NAR('返事も待たずに、私は屋根裏を飛び出した。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
