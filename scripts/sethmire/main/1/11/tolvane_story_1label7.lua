local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ま、俺も聞かないでおくよ。先のわかってる\n戦なんて、面白くも何ともないしな。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんにそんな顔させてまで、聞き\nたかないさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わざと軽い調子で言ってくれたのかな)');","KWA();","EEN('label8');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
