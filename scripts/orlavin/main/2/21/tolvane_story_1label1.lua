local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('悪いことって……家から出ないって、約束し\nましたよね？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、あんな人だかりの中にいたら、何が\n起きるかわからないんですよ。');","KWA();","EEN('label2');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
