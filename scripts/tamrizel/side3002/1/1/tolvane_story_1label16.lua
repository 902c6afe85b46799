local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('鳴ってはいたようです。ご自分で止めたので\nしょう。');","KWA();","NAM('$OWNER');","NAR('あの方は、時計と私の顔を見比べて黙り込ん\nだ。');","KWA();","EEN('label17');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
