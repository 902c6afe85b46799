local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('口では、うまく申せませぬので。');","KWA();","NAM('$OWNER');","NAR('差し出された封筒には、あの整った筆の字で\n私の名前が書かれていた。');","KWA();","NAM('タムリゼル');","MES('ただし、読むのは今夜、お一人の時に。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……今夜、必ず読みます。');","KWA();","EEN('label8');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
