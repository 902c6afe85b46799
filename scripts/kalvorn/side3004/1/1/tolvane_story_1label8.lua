local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、お店ごと買い占めるつもりじゃな\nいよね……)');","KWA();","NAM('$OWNER');","NAR('話は、今朝にさかのぼる。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
