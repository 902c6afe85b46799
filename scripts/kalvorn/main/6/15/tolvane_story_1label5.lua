local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん。君の教育係ができて、本当に\n楽しかったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私こそ、榊さんでよかったです。');","KWA();","NAM('榊');","MES('編集長には、明日話すよ。湿っぽいのは、今\n日だけにしよう。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
