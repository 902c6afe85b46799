local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t3.jpg","chara/qk_d_woman3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('$LASTNAMEさん、企画通ったんだって？\u3000すご\nいじゃない。');","KWA();","NAM('女性社員');","MES('創刊号に新人の企画なんて、$LASTNAMEさん、\n大抜擢よ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('運がよかっただけです。');","KWA();","EEN('label8');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
