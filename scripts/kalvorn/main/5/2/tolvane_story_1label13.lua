local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('タムリゼル殿、火縄をお消しください。今の\n音で、ご近所の方が出てまいります。');","KWA();","EEN('label14');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
