local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('(うむ。それでよい)');","KWA();","NAM('$OWNER');","NAR('娘の手が、わしのたてがみをゆっくりと梳い\nていく。');","KWA();","NAM('馬');","MES('(主め、回りくどいことをしおる)');","KWA();","NAM('馬');","MES('(娘のそばにいたいのであろう？\u3000わしを口\n実にしおって)');","KWA();","EEN('label25');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
