local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('この庭は……君にとって、大切な場所だった\nのかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('祖母が、花を育てていた場所なんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('最近は忙しくて、ほとんど手入れもできてい\nなかったんですけど。');","KWA();","EEN('label4');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
