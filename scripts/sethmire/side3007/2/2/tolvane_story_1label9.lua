local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s107_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('屋台の店主');","MES('お、いい回りっぷりだ！\u3000お兄さん、肺活量\nがあるねえ。');","KWA();","NAM('$OWNER');","NAR('からからと軽い音を立てて、赤い風車が勢い\nよく回った。');","KWA();","EEN('label10');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
