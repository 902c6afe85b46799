local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('女性社員');","MES('おかえり、$LASTNAMEさん！');","KWA();","NAM('男性社員');","MES('待ってたぞ。お昼、また一緒に行こうな。');","KWA();","NAM('$OWNER');","NAR('先輩たちが、嬉しそうに駆け寄ってきてくれ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。これからも、よろしく\nお願いします！');","KWA();","EEN('label8');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
