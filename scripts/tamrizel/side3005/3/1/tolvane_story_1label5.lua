local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おはようさん！\u3000朝から、ずいぶんこそこそ\nしてんな。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、その後ろに隠してるのは何\nだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何でもないです！');","KWA();","NAM('セスマイア');","MES('甘い匂いがぷんぷんしてるぜ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気のせいです！');","KWA();","EEN('label6');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
