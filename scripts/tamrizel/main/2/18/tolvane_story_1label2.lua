local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('ここが君の家か。立派な門構えだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('祖母から受け継いだ家なんです。古いだけで\nすよ。');","KWA();","EEN('label3');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
