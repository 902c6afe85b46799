local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('まあよい。待っていてやる。');","KWA();","NAM('$OWNER');","NAR('主は腕を組み、わしの傍らにどかりと腰を下\nろした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見ていても、面白くないですよ？');","KWA();","EEN('label15');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
