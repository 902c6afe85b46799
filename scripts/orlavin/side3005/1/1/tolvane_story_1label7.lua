local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('セスマイア、行儀が悪いよ。パンくずが落ち\nてる。');","KWA();","NAM('$OWNER');","NAR('たしなめられて、セスマイアさんは首をすく\nめて台所へ引っ込んだ。');","KWA();","NAM('オルラヴィン');","MES('まったく、朝から騒がしいね。');","KWA();","EEN('label8');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
