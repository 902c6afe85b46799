local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_05ea_lg_l.png","chara/qk_05_f1_lg_l.png","chara/qk_d_woman4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('外国人客');","MES('What a wonderful party! I\\'ve never met \nanyone like him!');","KWA();","NAM('榊');","MES('Thank you. He\\'s a man of rare ambition. \nPlease enjoy your evening.');","KWA();","EEN('label18');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
