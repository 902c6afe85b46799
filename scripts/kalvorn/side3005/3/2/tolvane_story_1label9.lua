local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('この世の台所には、武具庫よりも面白い道具\nがそろっておるな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。そんなに感心されるとは、思いません\nでした。');","KWA();","EEN('NULL');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
