local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(疲れておられるのはわかる。だが、遅れさ\nせるわけにはいかぬ)');","KWA();","NAM('$OWNER');","NAR('もう一度、先ほどより強く扉を叩いてみる。\nそれでも、中は静かなままだ。');","KWA();","EEN('label7');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
