local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_01ad_up.png","chara/qk_01_f6a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('達者で暮らせ、タムリゼル。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人とも、笑ってる。主と家臣の、最後の\n別れなのに)');","KWA();","EEN('label7');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
