local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それじゃあ、改めて。今夜の月と、君との出\n会いに、乾杯。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('か、乾杯……。');","KWA();","NAM('$OWNER');","NAR('グラスを合わせると、澄んだ音が夜の空気に\n溶けていった。');","KWA();","NAM('$OWNER');","NAR('梅酒のやわらかな甘さが、喉の奥をゆっくり\nと温めていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんって、何があっても落ち着\nいてますよね。');","KWA();","EEN('label2');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
