local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはようのおまじないだよ。君にとって、今\n日がいい日になるように。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは何でもないことのように\n笑ってみせた。');","KWA();","NAM('オルラヴィン');","MES('さあ、チョコの仕上げをしに行こう。');","KWA();","EEN('label12');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
