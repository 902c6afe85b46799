local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_04bc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_d_top_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('タムリゼル');","MES('会長殿とは、図書館の郷土資料の棚で知り合\nいました。城の古い記録を共に読む仲です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(図書館で、毎日そんな人と……。タムリゼ\nルさん、一言も言ってなかったのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(推薦状って、もしかして……私の？)');","KWA();","EEN('label7');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
