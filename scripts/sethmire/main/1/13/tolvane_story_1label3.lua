local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('これも、しゃんぷーってやつなのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お風呂上がりなので、石けんの香りも混じっ\nてるかもしれません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんのいた時代にも、石けんって\nありましたか？');","KWA();","EEN('label4');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
