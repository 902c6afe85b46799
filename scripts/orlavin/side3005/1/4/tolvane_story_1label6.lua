local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('お湯が冷めてきたね。新しいのを足そうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私がやります。');","KWA();","NAM('オルラヴィン');","MES('いいよ、そのままで。やかんは重いから。');","KWA();","EEN('label7');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
