local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg","chara/qk_02e_lg_m.png","chara/qk_02_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おーい、$FIRSTNAMEちゃん！\u3000よかった、やっ\nと追いついたぜ！');","KWA();","NAM('$OWNER');","NAR('止まった車の屋根の上で、セスマイアさんが\n満面の笑みで手を振っていた。');","KWA();","EEN('NULL');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
