local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(……落ち着け。これでは斥候に気取られる\n新兵と同じだ)');","KWA();","NAM('$OWNER');","NAR('息を殺して数を数える。十を数え終える頃に\nは、どうにか鼓動も静まった。');","KWA();","EEN('label20');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
